#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "skarn/document/app_state.h"
#include "skarn/document/document.h"

namespace df::skarn {

// After kItemsRenumbered, the selections of all views but the current one name the wrong items.
// With kCamera, nothing has changed but the camera of the perspective.
enum class UpdateHint { kRepaint, kMapZoom, kGridStep, kItemsRenumbered, kCamera };

// The five texts of the status bar. The perspective puts roll, pitch, head and zoom into the first four.
enum class StatusPane { kMode, kSector, kX, kZ, kLayer };
inline constexpr int kStatusPanes = 5;

// An open document. Its views and modeless windows listen to its signals, and never outlive it.
class CSkarnDoc : public QObject, public Document {
    Q_OBJECT

public:
    explicit CSkarnDoc(AppState& app) : app_(app) {}
    ~CSkarnDoc() override;

    AppState& App() const { return app_; }

    // Also closes the picker and the properties pane.
    void SetEditMode(EditMode mode) override;

    // The value of a map zoom is +1 (in), -1 (out) or 0 (to fit).
    void UpdateAllViews(UpdateHint hint = UpdateHint::kRepaint, int value = 0) { emit Updated(hint, value); }
    void SetPaneText(StatusPane pane, const QString& text) { emit PaneTextChanged(pane, text); }
    void ShowLayerText();

    // Closes the open INF or text editor without its changes. Call it before the next one is made.
    void CloseTextEditor();

    Path m_strPathName;  // empty until a new document is saved
    QString m_strTitle;

    // Each of these windows enters itself here, and belongs to the document, which deletes it.
    QPointer<QWidget> m_pPane;
    QPointer<QWidget> m_pTexturePicker;
    QPointer<QWidget> m_pTextEditor;

signals:
    void Updated(df::skarn::UpdateHint hint, int value);
    // For the pane: write the pending edits into the level. Comes before the selection changes and before a save.
    void PaneApply();
    // The selection or the geometry changed: the pane refills, the INF editor and the commands follow.
    void PaneRefresh();
    void InfChanged();
    void ModifiedChanged();
    void PaneTextChanged(df::skarn::StatusPane pane, const QString& text);

protected:
    void OnModifiedChanged() override { emit ModifiedChanged(); }
    void OnInfChanged() override { emit InfChanged(); }

private:
    AppState& app_;
};

}  // namespace df::skarn
