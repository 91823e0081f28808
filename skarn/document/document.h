#pragma once

#include <functional>
#include <string>

#include "skarn/document/project.h"
#include "skarn/document/selection.h"
#include "skarn/document/view_state.h"

namespace df::skarn {

// All of a document that needs no window; the editing operations work on this. CSkarnDoc adds the windows.
class Document : public ViewState {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    virtual ~Document() = default;

    CDataLevel& Level() { return m_pProject.m_pLevel; }
    const CDataLevel& Level() const { return m_pProject.m_pLevel; }
    CDataObjectFile& Objects() { return m_pProject.m_pObjects; }
    const CDataObjectFile& Objects() const { return m_pProject.m_pObjects; }
    const CInfFile& Inf() const { return m_pProject.m_pInf; }

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);

    // How the map changes the logic: renames, renumberings, new items. The change is made to the model and again to
    // the copy of an open INF editor, so that its OK cannot undo it.
    void ChangeInf(const std::function<void(CInfFile&)>& change);

    const std::string& GetLevelName() const { return Level().m_strLevelName; }
    void SetParallax(double h, double v);

    // Empty while the document has no view.
    const Selection& GetSelection() const;
    // Of the selection's first entry; null when it names none.
    CDataSector* GetSelectedSector();
    CDataWall* GetSelectedWall();

    // Empties the selection unless it means the same in the new mode.
    virtual void SetEditMode(EditMode mode);

    CDataProject m_pProject;
    // Read from a plain GOB, which holds no view state: the first view zooms to fit, and clears this.
    bool m_bFromGob = false;
    // That of the current view, which sets it and takes it back before it ends.
    Selection* m_pSelection = nullptr;
    // The copy of the open INF editor, which sets it and takes it back.
    CInfFile* m_pWorkInf = nullptr;

protected:
    virtual void OnModifiedChanged() {}
    virtual void OnInfChanged() {}

private:
    bool modified_ = false;
};

}  // namespace df::skarn
