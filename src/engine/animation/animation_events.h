#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip_track.h"
#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"

namespace engine {

// The code that a clip's events call, by event name: the view that owns an animated node
// registers its handlers (bound to itself, so a dead view is never called). An event without a
// handler is skipped; templates may carry events that only some users of a clip listen to.
class AnimationEvents : public ClipEventSink {
public:
    using Handler = Callback<void(const std::string& argument)>;

    void Set(const std::string& name, Handler handler) { handlers_.Set(name, std::move(handler)); }
    void Remove(const std::string& name) { handlers_.Erase(name); }
    void Clear() { handlers_.Clear(); }

    void OnClipEvent(const ClipEvent& event) override {
        if (const Handler* handler = handlers_.Find(event.name)) {
            Handler call = *handler; // the handler may replace itself
            call(event.argument);
        }
    }

private:
    OrderedMap<std::string, Handler> handlers_;
};

} // namespace engine
