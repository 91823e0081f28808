/*
 * Builds a document in memory with one room and one player object, gives its project the texts
 * that go with the level, and saves it under the path in the single argument. A df::Error on the
 * way, a wrong number of arguments included, ends up on stderr and as a failing exit code, so that
 * the calling build can stop.
 */
#include <cstdio>

#include "common/base/error.h"
#include "skarn/document/document_file.h"

// Run by the build: writes "new.skn", the level that every new document starts as.
namespace df::skarn {
namespace {

CDataSector FirstRoom(CDataLevel& level) {
    CDataSector room{.m_nAmbient = 24,
                     .m_floor = {level.FindOrAddTexture("IF3.BM")},
                     .m_ceiling = {level.FindOrAddTexture("IPBIGLT.BM")},
                     .m_dCeilingAltitude = -16,
                     .m_pVertices = {{-32, -24}, {-32, 24}, {32, 24}, {32, -24}}};
    const CDataTexture wall = {level.FindOrAddTexture("RWRWALL1.BM")};
    for (int i = 0; i < 4; ++i) {
        // Each wall starts at the vertex where the one before it ends. The last runs from vertex 3
        // to (3 + 1) % 4 = 0, which closes the room.
        room.m_pWalls.push_back(
            {.m_nLeft = i, .m_nRight = (i + 1) % 4, .m_mid = wall, .m_top = wall, .m_bottom = wall});
    }
    return room;
}

void WriteTemplate(const Path& path) {
    Document document;
    document.Level().m_pSectors.push_back(FirstRoom(document.Level()));
    document.Objects().m_pObjects.push_back({.m_strClass = "SPIRIT",
                                             .m_strData = "spirit",
                                             .m_nDifficulty = 1,
                                             .m_pSeq = {{"LOGIC", "PLAYER"}, {"EYE", "TRUE"}}});
    CDataProject& project = document.m_pProject;
    project.RegenerateEntries(kVersionText);
    project.SetInfText(WriteInf(project.m_pInf, kVersionText));
    project.SetGolText(JoinLines({"GOL 1.0", "# One line for each goal, as in GOAL: 0 TRIG: 1"}));
    project.SetLvlText(JoinLines({"LEVELS 1", "New Level, SECBASE, L:\\LEVELS\\"}));
    project.SetMsgText(JoinLines({"MSG 1.0", "MSGS 1", "0 0: \"Welcome\"", "END"}));

    // The room lies near the view's top left corner, whatever the size of the window.
    document.m_nMapZoom = 12;
    document.m_nGridZoom = 5;
    document.m_dCenterX = kMapWidth / 2 - 56;
    document.m_dCenterZ = kMapWidth / 2 - 40;
    SaveDocument(document, path);
}

}  // namespace
}  // namespace df::skarn

int main(int argc, char** argv) {
    try {
        // The program's own name counts as one, so 2 means a single argument.
        if (argc != 2) throw df::Error("Usage: skarn_template FILE");
        df::skarn::WriteTemplate(argv[1]);
        return EXIT_SUCCESS;
    } catch (const df::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
