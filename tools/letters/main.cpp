// Lists the characters that a font must hold for one language: every character of the game's phrases in that
// language, once each, in the order first met. The font maker's list for the Chinese and Japanese fonts.
#include "ToolMain.h"

#include "devtools/tools/OrientalFontGetter.h"
#include "engine/scene/World.h"
#include "foundation/localization/PhraseTable.h"

int main(int argc, char** argv) {
    CLI::App program("Prints the characters of the phrases in one language.");
    std::string language = "Chinese";
    program.add_option("--lang", language, "English, Chinese, Japanese or France");
    return tools::RunTool(program, argc, argv, [&] {
        tools::Workbench workbench;
        auto& getter = engine::World::Create("font").Add<game::OrientalFontGetter>();
        getter.lang = language;
        fmt::print("{}\n", getter.GetLetters(game::PhraseTable::Load()));
        return 0;
    });
}
