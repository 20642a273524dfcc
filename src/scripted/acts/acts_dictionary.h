#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Act;
struct ActsDictionaryJson;

// The named scripts of a map, gathered from every act file its world lists, and owned for the
// life of the location. The map starts them by name at fixed moments; the skip panel cancels
// whatever of them is playing.
class ActsDictionary {
public:
    using Action = engine::Callback<void()>;

    ActsDictionary();
    virtual ~ActsDictionary();

    // Reads an act file and adds its scripts. A name already present raises, and nothing after
    // it is added.
    void Init(std::string_view json_content);
    void Init(const ActsDictionaryJson& json);

    Act* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    size_t Count() const { return Acts.Size(); }
    // Resets the script's whole tree and starts it, whatever its own condition says and even if
    // it is playing. An unknown name completes at once.
    void Start(const std::string& name, Action callback);
    // Ends a playing script without completion.
    void Stop(const std::string& name);
    // Cancels every playing script.
    void Cancel();
    void Clear();

    engine::OrderedMap<std::string, std::shared_ptr<Act>> Acts;
};

} // namespace peaks
