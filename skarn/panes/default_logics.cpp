/*
 * Looks up the logic lines for an object's file name in a fixed table and parses them into a
 * sequence. Both the count and the lookup go through VariantsOf, so they agree on which rows a
 * file has and in what order. The generator's lines take the same way through SplitLines and
 * ParseSequence. The table is constant and lives as long as the program, so views into it stay
 * valid.
 */
#include "skarn/panes/default_logics.h"

#include <algorithm>

#include "common/base/numbers.h"
#include "common/base/paths.h"
#include "common/base/text.h"

namespace df::skarn {
namespace {

// One way of equipping an object. Two rows that match the same file are two variants, wherever
// they stand in the table.
struct DefaultLogicRow {
    // File names separated by semicolons, each of which gets the same lines: chair.wax,
    // iceilit2.wax and table.wax share one row.
    std::string_view files;
    // Entries separated by line breaks. A key may come twice: the row for iarmor.wax gives LOGIC
    // SHIELD and then LOGIC ANIM. ParseSequence throws on CLASS, SEQ, SEQEND and comments, so no
    // row may contain them.
    std::string_view lines;
};

// A file with several rows has as many variants, in this order.
constexpr DefaultLogicRow kDefaultLogics[] = {
    {"iautogun.fme", "LOGIC: AUTOGUN"},
    {"ibattery.fme", "LOGIC: BATTERY"},
    {"icannon.fme", "LOGIC: CANNON"},
    {"icharge.fme", "LOGIC: SUPERCHARGE"},
    {"icleats.fme", "LOGIC: CLEATS"},
    {"iconcus.fme", "LOGIC: CONCUSSION"},
    {"idet.fme", "LOGIC: DETONATOR"},
    {"idets.fme", "LOGIC: DETONATORS"},
    {"idtgun.fme", "LOGIC: DT_WEAPON"},
    {"ienergy.fme", "LOGIC: ENERGY"},
    {"ifusion.fme;ifusiont.fme", "LOGIC: FUSION"},
    {"igoggles.fme", "LOGIC: GOGGLES"},
    {"ikeyb.fme", "LOGIC: BLUE"},
    {"ikeyr.fme", "LOGIC: RED"},
    {"ikeyy.fme", "LOGIC: YELLOW"},
    {"det_code.fme", "LOGIC: CODE1"},
    {"imask.fme", "LOGIC: MASK"},
    {"imedkit.fme", "LOGIC: MEDKIT"},
    {"imine.fme", "LOGIC: MINE"},
    {"imines.fme", "LOGIC: MINES"},
    {"imortar.fme", "LOGIC: MORTAR"},
    {"imsl.fme", "LOGIC: MISSILE"},
    {"imsls.fme", "LOGIC: MISSILES"},
    {"iphrik.fme", "LOGIC: PHRIK"},
    {"ipile.fme", "LOGIC: PILE"},
    {"iplazma.fme", "LOGIC: PLASMA"},
    {"ipower.fme", "LOGIC: POWER"},
    {"ishell.fme", "LOGIC: SHELL"},
    {"ishells.fme", "LOGIC: SHELLS"},
    {"ist-guni.fme;ist-gunu.fme", "LOGIC: RIFLE"},
    {"landmine.fme", "LOGIC: LAND_MINE"},
    {"barrel.wax", "LOGIC: BARREL"},
    {"bossk.wax", "LOGIC: BOSSK"},
    {"chair.wax;iceilit2.wax;table.wax", "LOGIC: SCENERY"},
    {"commando.wax", "LOGIC: COMMANDO"},
    {"gamguard.wax", "LOGIC: G_GUARD"},
    {"idplans.wax", "LOGIC: PLANS"},
    {"intdroid.wax", "LOGIC: INT_DROID"},
    {"kell.wax", "LOGIC: KELL"},
    {"probe.wax", "LOGIC: PROBE_DROID"},
    {"remote.wax", "LOGIC: REMOTE"},
    {"sewerbug.wax", "LOGIC: SEWER1"},
    {"triplt.wax", "LOGIC: ANIM"},
    {"gun.3do", "LOGIC: TURRET"},
    {"mousebot.3do", "LOGIC: MOUSEBOT"},
    {"weldarm.3do", "LOGIC: WELDER"},

    {"spirit", "LOGIC: PLAYER\nEYE: TRUE"},
    {"beerpip.fme", "LOGIC: -9\nRADIUS: 0"},
    {"chain.fme;dedbody1.fme;dedbody2.fme;dedbody3.fme", "RADIUS: 0"},
    {"gfventdn.fme", "HEIGHT: 2"},
    {"gfventup.fme", "HEIGHT: -2"},
    {"idata.fme", "LOGIC: DATATAPE\nRADIUS: 1.5\nLOGIC: UPDATE"},
    {"bobafett.wax", "LOGIC: BOBA_FETT\nBOSS: TRUE"},
    {"phase1.wax", "LOGIC: D_TROOP1\nBOSS: TRUE"},
    {"phase2.wax", "LOGIC: D_TROOP2\nBOSS: TRUE"},
    {"phase3x.wax", "LOGIC: D_TROOP3\nBOSS: TRUE"},
    {"cflame.wax;dflame.wax", "LOGIC: ANIM\nRADIUS: 0"},
    {"emsculp.wax;ewok86.wax;lit1.wax;lit2.wax;tallit1.wax;tallit2.wax", "LOGIC: SCENERY\nLOGIC: ANIM"},
    {"frogbowl.wax;tblelit.wax", "LOGIC: SCENERY\nLOGIC: ANIM\nRADIUS: 0"},
    {"hanglit.wax", "LOGIC: SCENERY\nLOGIC: ANIM\nHEIGHT: -6\nRADIUS: 0"},
    {"redlit.wax", "LOGIC: SCENERY\nLOGIC: ANIM\nHEIGHT: -3"},
    {"iflrlit.wax;rock.wax", "LOGIC: SCENERY\nRADIUS: 0"},
    {"iarmor.wax", "LOGIC: SHIELD\nLOGIC: ANIM"},
    {"iinvinc.wax", "LOGIC: INVINCIBLE\nLOGIC: ANIM"},
    {"ilife.wax", "LOGIC: LIFE\nLOGIC: ANIM"},
    {"inava.wax", "LOGIC: NAVA\nLOGIC: ANIM"},
    {"irevive.wax", "LOGIC: REVIVE\nLOGIC: ANIM"},
    {"cargo.3do", "LOGIC: KEY\nVUE: CARGOALL.VUE\nFRAME_RATE: 10\nRADIUS: 6"},
    {"death.3do;human3.3do", "LOGIC: UPDATE\nFLAGS: 16\nD_YAW: 50"},
    {"rameng.3do", "LOGIC: UPDATE\nD_ROLL: 999\nFLAGS: 32"},
    {"tb_fan.3do", "LOGIC: UPDATE\nD_PITCH: 999\nFLAGS: 8"},
    {"tielo-3.3do", "LOGIC: KEY\nVUE: TIE.VUE \"PIT\"\nVUE_APPEND: TIE.VUE \"PIT01\""},
    {"weldbase.3do", "RADIUS: 2.5"},

    {"offcfin.wax", "LOGIC: I_OFFICER"},
    {"offcfin.wax", "LOGIC: I_OFFICERR"},
    {"offcfin.wax", "LOGIC: I_OFFICERB"},
    {"offcfin.wax", "LOGIC: I_OFFICERY"},
    {"offcfin.wax", "LOGIC: I_OFFICER1"},
    {"offcfin.wax", "LOGIC: I_OFFICER2"},
    {"offcfin.wax", "LOGIC: I_OFFICER3"},
    {"offcfin.wax", "LOGIC: I_OFFICER4"},
    {"offcfin.wax", "LOGIC: I_OFFICER5"},
    {"reeyees.wax", "LOGIC: REE_YEES"},
    {"reeyees.wax", "LOGIC: REE_YEES2"},
    {"stormfin.wax", "LOGIC: TROOP"},
    {"stormfin.wax", "LOGIC: STORM1"},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: SB_LAND.VUE \"CONST01\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: TALAY_TO.VUE \"KYLES\"\nVUE_APPEND: TALAY_LD.VUE \"KYLES\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: WEAPON_T.VUE \"KYLES\"\nVUE_APPEND: WEAPON_L.VUE \"KYLES\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: DETEM_TO.VUE \"KYLES\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: GROMAS_T.VUE \"KYLES\"\nVUE_APPEND: GROMAS_L.VUE \"KYLES\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: ROBOT_TO.VUE \"KYLES\"\nVUE_APPEND: ROBOT_LD.VUE \"KYLES\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: MATT.VUE \"KYLES\""},
    {"kyl3do.3do", "LOGIC: KEY\nPAUSE: TRUE\nVUE: IMPCIT_L.VUE \"KYLES\""},
};

constexpr std::string_view kGenerator =
    "LOGIC: GENERATOR ??\nDELAY: 0\nINTERVAL: 1\nNUM_TERMINATE: -1\nMAX_ALIVE: 2\nMAX_DIST: 200\nMIN_DIST: 5";

// Walks the whole table instead of stopping at the first match, since the position in the result
// is the variant's number. For offcfin.wax it finds nine rows, with LOGIC: I_OFFICER at 0 and
// LOGIC: I_OFFICER5 at 8; for an unlisted file the result is empty.
std::vector<std::string_view> VariantsOf(std::string_view file) {
    std::vector<std::string_view> variants;
    for (const DefaultLogicRow& row : kDefaultLogics) {
        if (MatchesMask(file, row.files)) variants.push_back(row.lines);
    }
    return variants;
}

}  // namespace

int CountLogicVariants(std::string_view file) {
    // An unknown file has no rows yet counts as 1, like a file with one row, so the count does not
    // tell whether there is any logic; an empty result of DefaultLogic does.
    return std::max(CountOf(VariantsOf(file)), 1);
}

Sequence DefaultLogic(std::string_view file, int variant) {
    const std::vector<std::string_view> variants = VariantsOf(file);
    // With exactly one row any number is taken as 0: variant 5 of barrel.wax is still LOGIC:
    // BARREL. With more rows it must fit: stormfin.wax gives TROOP for 0, STORM1 for 1 and nothing
    // for 2.
    const std::string_view* lines = ItemAt(variants, variants.size() == 1 ? 0 : variant);
    return lines != nullptr ? ParseSequence(SplitLines(*lines)) : Sequence();
}

Sequence GeneratorLogic() {
    return ParseSequence(SplitLines(kGenerator));
}

}  // namespace df::skarn
