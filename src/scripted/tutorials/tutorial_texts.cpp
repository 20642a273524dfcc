/*
 * Reads loaded text files into the game's texts and the tutorial settings, logging malformed ones
 * so that they do not stop the caller.
 */
#include "scripted/tutorials/tutorial_texts.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

void ReadTutorialTexts(const std::string& table_id) {
    if (!Game::Built() || !Res::TextFiles().Has(table_id)) return;
    try {
        // A table that was read before throws DuplicateTextId, an expected case that is dropped
        // without a log line.
        Game::Texts().Read(*Res::TextFiles().Find(table_id));
    } catch (const DuplicateTextId&) {
    } catch (const std::exception& error) {
        engine::log::Error("Bad text table {}: {}", table_id, error.what());
    }
}

void ReadTutorialHeads() {
    if (!Game::Built() || !Res::TextFiles().Has(TutorialHeadsFile)) return;
    TutorialSettingsDict& settings = Game::Tutorial().Settings();
    if (settings.FileRead.count(TutorialHeadsFile)) return;
    // Marked before parsing, so a malformed file is logged once and not tried again.
    settings.FileRead[TutorialHeadsFile] = true;
    const std::string* text = Res::TextFiles().Find(TutorialHeadsFile);
    if (!text) return;
    try {
        settings.ReadHeads(*text);
    } catch (const std::exception& error) {
        engine::log::Error("Bad heads file {}: {}", TutorialHeadsFile, error.what());
    }
}

} // namespace peaks
