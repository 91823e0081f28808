/*
 * Shows figures about the system and the open level in sunken panels, all filled while the window
 * is built. SystemBox asks the operating system for memory and disk space, and its disk panels
 * alone change later, when another drive is chosen. CountsBox and ExtentsBox read the level once,
 * so later changes to it do not appear. A figure that cannot be had is shown as kUnknown.
 */
#include "kelvor/editing/ui/stat_window.h"

#include <unistd.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/level/measures.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

constexpr const char* kUnknown = "N/A";
constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = kKilobyte * kKilobyte;

QLabel* Panel(const QString& name, const QString& text = kUnknown) {
    auto* panel = Named<QLabel>(name, text);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for a long negative number, so that panels with short texts line up with the
    // others.
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(" -99999.00 "));
    return panel;
}

// A negative size is one that the system would not tell.
QString InUnits(qint64 bytes, qint64 unit) {
    // Whole units, with the rest cut off: 1572864 bytes in units of kMegabyte give 1572864 /
    // 1048576 = 1.
    return bytes < 0 ? kUnknown : QString::number(bytes / unit);
}

// Linux has no such version, no pools of window resources to run out of, and no largest free block.
QGroupBox* SystemBox() {
    auto* box = new QGroupBox("  SYSTEM  ");
    auto* grid = new QGridLayout(box);
    int row = 0;
    // row moves on with the third widget, so all three share a line. The panel is returned because
    // the disk figures are set later.
    const auto add = [&](const QString& caption, QLabel* panel, const QString& unit) {
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(panel, row, 1);
        grid->addWidget(new QLabel(unit), row++, 2);
        return panel;
    };
    // sysconf gives -1 for a value it cannot tell, which makes the product negative and the panel
    // show kUnknown. The widening to qint64 comes before the multiplication: 262144 pages of 4096
    // bytes are 1073741824 bytes, or 1048576 K.
    const qint64 free_memory = qint64{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    add("Windows Version", Panel("PanelVER"), {});
    add("Free Resources", Panel("PanelFSR"), "%");
    add("Gdi", Panel("PanelGDI"), "%");
    add("User", Panel("PanelUSR"), "%");
    add("Free Memory", Panel("PanelMEM", InUnits(free_memory, kKilobyte)), "K");
    add("> Block", Panel("PanelMEMMAX"), "K");
    QLabel* free_space = add("Free Disk Space", Panel("PanelDSK"), "M");
    QLabel* disk_size = add("Disk is", Panel("PanelDSKMAX"), "M");

    auto* drives = Named<QComboBox>("DriveCombo");
    drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // This must be connected before the first item is added. An empty combo box makes its first
    // item current and reports it, and that fills both disk panels for "/".
    QObject::connect(drives, &QComboBox::currentTextChanged, box, [=](const QString& drive) {
        const QStorageInfo volume(drive);
        free_space->setText(InUnits(volume.bytesAvailable(), kMegabyte));
        disk_size->setText(InUnits(volume.bytesTotal(), kMegabyte));
    });
    drives->addItem("/");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The root is in the list already. A mount point can also be a plain file, and such
        // volumes are left out.
        if (!volume.isRoot() && QFileInfo(volume.rootPath()).isDir()) drives->addItem(volume.rootPath());
    }
    grid->addWidget(drives, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    return box;
}

QGroupBox* CountsBox(const Level& level) {
    std::size_t vertices = 0;
    std::size_t walls = 0;
    for (const TSECTOR& sector : level.SectorList) {
        vertices += sector.Vertices.size();
        walls += sector.Walls.size();
    }
    // The flags decide and not the counts, so a loaded level with an empty object list shows 0
    // while an unloaded one shows kUnknown. Figures about objects need both flags.
    const bool geometry = level.LevelLoaded;
    const bool objects = geometry && level.ObjectsLoaded;

    auto* box = new QGroupBox(" Counts ");
    auto* form = new QFormLayout(box);
    const auto add = [&](const QString& caption, const QString& name, bool known, std::size_t count) {
        form->addRow(caption, Panel(name, known ? QString::number(count) : kUnknown));
    };
    add("Sectors", "PanelSC", geometry, level.SectorList.size());
    add("Vertices", "PanelVX", geometry, vertices);
    add("Walls", "PanelWL", geometry, walls);
    add("Objects", "PanelOB", objects, level.ObjectList.size());
    add("Textures", "PanelTX", geometry, level.TextureList.size());
    add("Sprites", "PanelSPR", objects, level.SpriteList.size());
    add("Frames", "PanelFME", objects, level.FrameList.size());
    add("Pods", "PanelPOD", objects, level.PodList.size());
    add("Sounds", "PanelSND", objects, level.SoundList.size());
    return box;
}

QGroupBox* ExtentsBox(const Level& level) {
    auto* box = new QGroupBox(" Extents ");
    auto* form = new QFormLayout(box);
    const auto add = [&](const QString& caption, const std::string& least, const std::string& greatest) {
        const auto shown = [&](const std::string& text) { return level.LevelLoaded ? FromLatin1(text) : kUnknown; };
        auto* range = new QHBoxLayout;
        // The first letter of the caption names the pair: "Layer" gives PanelMinL and PanelMaxL.
        range->addWidget(Panel("PanelMin" + caption.left(1), shown(least)));
        range->addWidget(new QLabel("=>"));
        range->addWidget(Panel("PanelMax" + caption.left(1), shown(greatest)));
        form->addRow(caption, range);
    };
    const auto measure = [](double value) { return Fixed(value, 2, 5); };
    const LevelBounds bounds = GetLevelBounds(level);
    add("X", measure(bounds.min_x), measure(bounds.max_x));
    add("Z", measure(bounds.min_z), measure(bounds.max_z));
    add("Y", measure(bounds.min_floor), measure(bounds.max_ceiling));
    add("Layer", Decimal(level.LayerMin), Decimal(level.LayerMax));
    return box;
}

}  // namespace

TStatWindow::TStatWindow(const Level& level, QWidget* owner) : QDialog(owner) {
    setWindowTitle("Statistics");
    auto* level_box = new QGroupBox("  KELVOR  ");
    auto* level_layout = new QHBoxLayout(level_box);
    level_layout->addWidget(CountsBox(level));
    level_layout->addWidget(ExtentsBox(level));

    auto* layout = new QGridLayout(this);
    layout->addWidget(SystemBox(), 0, 0);
    layout->addWidget(level_box, 0, 1);
    QDialogButtonBox* buttons = OkAndCancel(this, "OKBtn");
    layout->addWidget(buttons, 1, 0, 1, 2);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace df::kelvor
