/*
 * Supplies the pool of nicknames, held as one string and cut into names when the generator is
 * constructed. What happens to them after that is up to PseudoPool; this class adds only the list.
 */
#include "match/flow/multiplayer/NicknameGenerator.h"

#include "engine/core/Parse.h"

namespace game {
namespace {

// A space separates the names, so none can contain one; wifi_is_slow is a single name thanks to
// its underscores. The compiler joins the quoted lines without adding anything, which is why each
// ends in a space: without it, yuki_r at the end of the first line and Pia at the start of the
// second would become yuki_rPia.
constexpr std::string_view NAMES =
    "Yara21 Anya_Pro StormCloud_ OopsIAteIt Mia_Pro Isla Lucas BusBiter hugo.gg Theo_Pro felix_r yuki_r "
    "Pia Tariq_Pro Finn priya.exe QueenBee7 omar_t BlueComet TacoTuesday SuperRafa PitStop99 DonutKing "
    "MegaBite Sami_Pro Lena emma.xo grandma_plays Mei16 LeoPlays NinaPlays priya_r Mia1991 Jonas27 "
    "tiago_b itsGiulia Ines64 Sami ChloePlays Bruno54 theo.xo PabloPlays Vik_Pro Gabi2007 amara_z "
    "Rafa_Pro olga.xo LuckyNo13 MrCrumbs Mateo22 ivan.gg UmaPlays ElifPlays RoadEater SofiaPlays "
    "MoonWalker5 Oli_Pro Tiago SuperSven SuperKofi LucasPlays Bruno1999 ProSnacker KofiPlays GG_easy "
    "lily_b xX_Void_Xx itsMei Yara1990 Pancake42 Zoomies SuperArjun Pia_Pro GabiPlays Hana pixelpanda "
    "itsIsla Kai1998 Zoe09 EmrePlays HungryHal wifi_is_slow kai.xo ben_k SuperJisoo ben.gg SuperKenji "
    "YukiPlays notabot_ok sleepyhead SuperLuna KiwiKid Noah Kenji_Pro hiro_r Noor43 Minho81 Hugo50 luna_b "
    "NightOwl_ Luca1999 mango_tango lazy.cat itsFreya Clara Arjun65 itsNoah Eva2012 Tariq SuperAisha "
    "Clara_Pro Dani_Pro SuperDiego aisha.exe NoodleNinja Zack22 Ivan24 NicoPlays finn_m Zoe2011 Milo_Pro "
    "Leo maya.xo Tess90 Olga91 Minho2012 Noor nina_m Jisoo ToastGhost SpicyRamen uma_k Chloe2002 Marco71 "
    "SuperMaya CozyGamer Wei29 SnackAttack Sven_Pro emma_m BigGulper IceCreamDad DeepDish BubbleTea88 "
    "itsNico SuperDani CityMuncher Lena_Pro tiny_terror diego_t itsZack Giulia_Pro vik_s pablo_t "
    "SuperFreya ravi_t Amara Jonas_Pro ines.exe itsHana rainy.day LostSock marco.exe just_vibing lars_z "
    "WeiPlays ravi.exe Sofia1995 itsOli Emre Lars69 CookieThief SuperAnya NomNom Felix58 Luca "
    "CaptainChomp one_more_go SuperElif milo_k TurboSnail Waffles22 Tess2000 Hiro eva.xo SuperOmar Lily "
    "Sinkhole_Sam mateo_r SirEatsALot ";

} // namespace

// The space after the last name would leave an empty piece at the end of the split. Skipping empty
// pieces keeps a blank nickname out of the pool, and also makes a doubled space in the list
// harmless.
NicknameGenerator::NicknameGenerator()
    : PseudoPool("nicknames", engine::Split(NAMES, ' ', engine::EmptyPieces::Skip)) {}

} // namespace game
