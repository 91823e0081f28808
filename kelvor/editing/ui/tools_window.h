#pragma once

#include <QDialog>

#include "kelvor/editing/stitching.h"
#include "kelvor/level/measures.h"
#include "kelvor/workspace/workspace.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace df::kelvor {

class RadioGroup;

// The palette of level-wide and geometry tools. It is kept between showings, with its page and its values.
class TToolsWindow : public QDialog {
    Q_OBJECT

public:
    enum class Page { kGeneral, kStitching, kDistribution, kPolygon, kDeformations, kFlipping };

    TToolsWindow(Workspace& workspace, QWidget* owner);

    void TurnTo(Page page);
    // Leaves the keyboard in the field of the radius.
    void SetPolygonCenter(MapPoint center);

signals:
    // The property editor and the map are out of date.
    void LevelChanged();
    void ChecksRequested();

private:
    using Handler = void (TToolsWindow::*)();

    // The check boxes of one direction of stitching.
    struct StitchBoxes {
        QCheckBox* direction;
        QCheckBox* mid;
        QCheckBox* top;
        QCheckBox* bot;

        StitchedTextures Textures() const;
    };

    QWidget* GeneralPage();
    QWidget* StitchingPage();
    QWidget* DistributionPage();
    QWidget* PolygonPage();
    QWidget* DeformationsPage();
    QWidget* FlippingPage();
    QPushButton* Button(const QString& name, const QString& caption, Handler click);
    // Enter in the field clicks the button.
    QLineEdit* Field(const QString& name, QPushButton* button);

    void BNIntegrityClick();
    void BNRereadINFClick();
    void BNLayerNONClick();
    void BNLayerALLClick();
    void BNStitchClick();
    void BNDistributeClick();
    void BNPolygonClick();
    void BNTranslateClick();
    void BNRotateClick();
    void BNScaleClick();
    void BNFlipClick();
    void BNHelpClick();
    void FinishChange();
    void CloseUnlessPinned();

    Level& level_;
    EditState& edit_;
    QTabWidget* ToolsNotebook;
    StitchBoxes horizontal_;
    StitchBoxes vertical_;
    RadioGroup* RGStitchHoriz;
    QCheckBox* CBAltitudes;
    RadioGroup* RGAltitudes;
    QCheckBox* CBAmbient;
    QSpinBox* SEPolySides;
    QLineEdit* EDPolyRadius;
    QLineEdit* EDPolyX;
    QLineEdit* EDPolyZ;
    RadioGroup* RGPolyAs;
    QLineEdit* EDTranslateX;
    QLineEdit* EDTranslateZ;
    QLineEdit* EDRotate;
    QCheckBox* CBRotateOBOrient;
    QLineEdit* EDScale;
    QCheckBox* CBFlipHorizontal;
    QCheckBox* CBFlipVertical;
    QCheckBox* CBObjectOrient;
    QCheckBox* CBPinTools;
};

}  // namespace df::kelvor
