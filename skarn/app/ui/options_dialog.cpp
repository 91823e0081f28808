/*
 * Fills a dialog from the shared AppState and the document's level, and writes both back on OK.
 * The constructor sets up the controls, lays them out and then has OnInitDialog load the values.
 * OnOK reads the two parallax numbers, stores the settings and hands the level's part to
 * ApplyToLevel, which ends by marking the document modified and updating its views.
 */
#include "skarn/app/ui/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/desktop/controls.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/app/game.h"
#include "skarn/document/ui/fields.h"

namespace df::skarn {
namespace {

constexpr const char* kGameLevels[] = {"SECBASE",  "TALAY",    "SEWERS",  "TESTBASE", "GROMAS",   "DTENTION", "RAMSHED",
                                       "ROBOTICS", "NARSHADA", "JABSHIP", "IMPCITY",  "FUELSTAT", "EXECUTOR", "ARC"};

using Row = std::pair<const char*, QWidget*>;

// Controls without a label take the whole row.
QGroupBox* Group(const QString& title, std::initializer_list<Row> rows) {
    // Made without a parent; the grid in MakeLayout gives it one.
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    for (const auto& [label, control] : rows) {
        if (label != nullptr) {
            form->addRow(label, control);
        } else {
            form->addRow(control);
        }
    }
    return group;
}

// Goes through PathFromText, as ReadSettings does with a stored folder, so a typed path and a
// stored one take the same form.
Path ReadPath(const QLineEdit* field) {
    return PathFromText(ToPath(field->text()).string());
}

}  // namespace

COptionsDlg::COptionsDlg(CSkarnDoc& document, QWidget* parent)
    : Dialog("Options", "options", parent),
      m_pDoc(document),
      m_strCDPath(Named<QLineEdit>("m_strCDPath")),
      m_strInstallPath(Named<QLineEdit>("m_strInstallPath")),
      m_bMoveObjects(Named<QCheckBox>("m_bMoveObjects", "Move objects with sectors")),
      m_bMoveVertex(Named<QCheckBox>("m_bMoveVertex", "Move overlapped and linked vertices")),
      individual_(Named<QRadioButton>("Individual", "Individual")),
      native_(Named<QRadioButton>("Native", "Native")),
      m_cbLevelName(Named<QComboBox>("m_cbLevelName")),
      m_strAuthor(Named<QLineEdit>("m_strAuthor")),
      m_strMusic(Named<QLineEdit>("m_strMusic")),
      m_dParallaxH(Named<QLineEdit>("m_dParallaxH")),
      m_dParallaxV(Named<QLineEdit>("m_dParallaxV")) {
    // The list only suggests: another name can be typed. NoInsert keeps a typed name out of the
    // list, and without a completer a typed SE is not filled out to SECBASE.
    m_cbLevelName->setEditable(true);
    m_cbLevelName->setInsertPolicy(QComboBox::NoInsert);
    m_cbLevelName->setCompleter(nullptr);
    for (const char* name : kGameLevels) m_cbLevelName->addItem(name);
    MakeLayout();
    MakeCancelTheDefault();
    OnInitDialog();
}

void COptionsDlg::MakeLayout() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(Group("Paths for Dark Forces", {{"CD-ROM:", m_strCDPath}, {"Installed:", m_strInstallPath}}), 0,
                      0, 1, 2);
    layout->addWidget(Group("Objects and vertices", {{nullptr, m_bMoveObjects}, {nullptr, m_bMoveVertex}}), 1, 0);
    // Radio buttons with the same parent exclude each other, and this group box becomes the parent
    // of both. That is why OnOK needs to look at just one.
    layout->addWidget(Group("INF Editor", {{nullptr, individual_}, {nullptr, native_}}), 1, 1);
    layout->addWidget(Group("Level", {{"Name:", m_cbLevelName},
                                      {"Author:", m_strAuthor},
                                      {"Music:", m_strMusic},
                                      {"Parallax Horizontal:", m_dParallaxH},
                                      {"Parallax Vertical:", m_dParallaxV}}),
                      2, 0, 1, 2);
    layout->addLayout(MakeButtons(Qt::Horizontal), 3, 0, 1, 2);
}

void COptionsDlg::OnInitDialog() {
    const AppState& app = m_pDoc.App();
    m_strCDPath->setText(FromPath(app.m_strDFPath));
    m_strInstallPath->setText(FromPath(app.m_strInstall));
    m_bMoveObjects->setChecked(app.m_bMoveObjects);
    m_bMoveVertex->setChecked(app.m_bMoveVertex);
    (app.m_bInfEditor ? individual_ : native_)->setChecked(true);

    const CDataLevel& level = m_pDoc.Level();
    m_cbLevelName->setEditText(FromLatin1(ToUpper(level.m_strLevelName)));
    ShowText(m_strAuthor, level.m_strAuthor);
    ShowText(m_strMusic, level.m_strMusic);
    ShowReal(m_dParallaxH, level.m_dParallaxH);
    ShowReal(m_dParallaxV, level.m_dParallaxV);
}

void COptionsDlg::OnOK() {
    // Read before the first assignment, so an exception from either number leaves the settings as
    // they were.
    const double parallax_h = ReadReal(m_dParallaxH);
    const double parallax_v = ReadReal(m_dParallaxV);
    AppState& app = m_pDoc.App();
    app.m_bInfEditor = individual_->isChecked();
    app.m_bMoveObjects = m_bMoveObjects->isChecked();
    app.m_bMoveVertex = m_bMoveVertex->isChecked();

    // The CD folder waits in a local until the install folder has passed too. If either check
    // throws, both stored folders keep their old values, though the three switches above are
    // already set.
    const Path cd_folder = RequireCdFolder(ReadPath(m_strCDPath));
    app.m_strInstall = RequireInstallFolder(ReadPath(m_strInstallPath));
    app.m_strDFPath = cd_folder;
    ApplyToLevel(parallax_h, parallax_v);
}

void COptionsDlg::ApplyToLevel(double parallax_h, double parallax_v) {
    // A name that is refused does not hold up the rest.
    ReportErrors(this, [this] { m_pDoc.m_pProject.RenameLevel(Trim(ReadText(m_cbLevelName->lineEdit()))); });
    // The author is held twice, in the level and in the project's INF data, and both are set here
    // so that they agree.
    m_pDoc.Level().m_strAuthor = m_pDoc.m_pProject.m_pInf.m_strAuthor = ReadText(m_strAuthor);
    m_pDoc.Level().m_strMusic = Trim(ReadText(m_strMusic));
    m_pDoc.SetParallax(parallax_h, parallax_v);
    // Set on each OK, even when no value differs.
    m_pDoc.SetModifiedFlag();
    m_pDoc.UpdateAllViews();
}

}  // namespace df::skarn
