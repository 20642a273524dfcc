#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/sale_settings.h"
#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;
class SalesManager;

// One configured offer and where it stands in its life: never started, running, expired (time
// is up, but an open popup may still sell), finished, and after a cooldown running again. The six
// kinds differ in a few rules (sale_kinds.h); the manager drives them all the same way. Times are
// seconds of the game clock.
class Sale : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    Sale(SalesManager& manager, std::shared_ptr<const SaleSettings> settings);
    ~Sale() override;

    int32_t Id() const { return Settings->Id; }
    bool Started() const { return StartedTime > 0; }
    bool Finished() const { return FinishedTime > 0; }
    bool PopupShown() const { return PopupShowCount > 0; }
    bool UsingMaxPacks() const { return UsingCount >= Settings->UseLimit; }

    virtual bool CooldownPassed() const;
    virtual bool Marked() const { return true; }
    virtual void Start(int64_t time);
    virtual void Finish(int64_t time);
    virtual bool CanShowPopup() const { return true; }
    virtual int64_t GetEndTime() const;
    virtual bool CanBeFinished() const;
    virtual void UseSale(int32_t pack_id);
    virtual void SetDefaultState();
    virtual void SetState(const engine::json::object& data);
    virtual engine::json::object GetStates() const;
    virtual int64_t GetRemainingTime(int64_t now) const;
    virtual bool IsActive() const;
    // `data` is the trigger's values: the coins won, or the callback that goes on.
    virtual void DoTriggerActions(SaleTriggerType type, const std::vector<std::any>& data);
    virtual void TryShowPopup(Action callback);
    virtual bool HasTimer() const { return true; }
    virtual std::string GetIconPrefab() const { return "SaleIcon"; }
    virtual std::string GetIconTexture() const { return Settings->UI.Icon.Texture; }
    virtual std::string GetIconTitleText() const;
    virtual void OnIconAppear() {}
    virtual bool CanFinishAfterBuy() const;

    // Finishes at the end of its time, as if unbought.
    void Finish();
    // The stored state, or the defaults when there is none.
    void SetStates(const engine::json::object* data);
    const SalePackSettings* GetPack(int32_t option_id, int32_t pack_id) const;
    bool CanBuyPack(int32_t option_id, int32_t pack_id) const;
    // The first option whose condition holds, else the last one; null without options.
    const SaleOptionSettings* GetActiveOption() const;
    void SetIcon(engine::Object* icon);

    int64_t StartedTime = 0;
    int64_t FinishedTime = 0;
    int32_t UsingCount = 0;
    int32_t StartCount = 0;
    int32_t PopupShowCount = 0;
    bool LastPackBought = false;
    engine::OrderedMap<int32_t, int32_t> UsedPacks;
    // Whether a trigger may start the sale; an absent condition holds.
    std::unique_ptr<peaks::Access> Access;
    std::shared_ptr<const SaleSettings> Settings;
    engine::Ref<engine::Object> Icon;

protected:
    int64_t Now() const;
    SalesManager& manager_;
};

} // namespace peaks
