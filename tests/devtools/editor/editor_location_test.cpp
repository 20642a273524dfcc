#include <gtest/gtest.h>

#include "devtools/editor/solitaire_editor_location.h"
#include "locations/locations_factory.h"

namespace {

TEST(EditorLocation, TheDeveloperToolsRegisterTheEditorLocation) {
    peaks::LocationsFactory::Unregister(peaks::LocationId::SolitaireEditor);
    EXPECT_THROW(peaks::LocationsFactory::Create(peaks::LocationId::SolitaireEditor), std::exception);
    peaks::RegisterSolitaireEditorLocation();
    auto location = peaks::LocationsFactory::Create(peaks::LocationId::SolitaireEditor);
    auto* editor = dynamic_cast<peaks::SolitaireEditorLocation*>(location.get());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->Level) << "a new empty level comes with the location";
    EXPECT_TRUE(editor->MusicName().empty());
}

} // namespace
