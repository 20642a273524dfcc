#pragma once

#include <memory>
#include <string>
#include <vector>

namespace peaks {

class LocCharacter;
class MapWorld;

struct LocCharactersFactory {
    static std::unique_ptr<LocCharacter> Create(int type);
};

// The characters of one map location, in file order, made once when the world is set up. The
// location shows them when it enters the scene, starts and stops them with itself, and takes
// their current views into the render list; acts and access conditions find them by id.
class LocCharactersManager {
public:
    LocCharactersManager();
    ~LocCharactersManager();

    void Init(MapWorld& world);
    LocCharacter* Find(const std::string& character_id) const;
    void Show();
    void Hide();
    void Start();
    void Stop();
    void TryStartCharacter(const std::string& character_id);
    void SetHardDisenabled(const std::string& character_id, bool value);
    std::vector<std::string> GetRenderedViews() const;
    // The first story map's older rule: starts every enabled character (again) and stops the rest
    // while it collects their views.
    std::vector<std::string> GetRenderedViewsLegacy();
    const std::vector<std::unique_ptr<LocCharacter>>& Characters() const { return characters_; }

private:
    std::vector<std::unique_ptr<LocCharacter>> characters_;
};

} // namespace peaks
