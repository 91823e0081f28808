/*
 * Keeps the position, size and stay-on-top flag of windows in the settings file, under keys made
 * of a padded window name and a letter. Restoring fits the stored numbers to a screen that exists
 * now; storing writes them back as they are.
 */
#include "kelvor/workspace/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "common/base/error.h"
#include "common/base/ini_file.h"

namespace df::kelvor {
namespace {

constexpr std::string_view kSection = "WINDOWS";
constexpr int kTitleBarHeight = 30;

// "Wall Editor" with 'W' gives "Wall Editor    W". Names longer than 15 characters would have to
// differ early enough to keep their keys apart.
std::string Key(const Placement& placement, char letter) {
    return RPad(placement.short_name, 15) + letter;
}

// A failed write only logs a warning, so it doesn't disturb the window that is storing its place.
void Store(const Settings& settings, const std::function<void(IniFile&)>& change) {
    try {
        IniFile::Update(SettingsIni(settings), change);
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

}  // namespace

void RestorePlacement(QWidget& window, const Settings& settings, const Placement& placement) {
    const IniFile ini = IniFile::Load(SettingsIni(settings));
    const auto read = [&](char letter, int fallback) {
        return ini.ReadInteger(kSection, Key(placement, letter), fallback);
    };
    const QPoint position(read('X', placement.fallback.x()), read('Y', placement.fallback.y()));
    // Null when no screen covers the stored point, as after a monitor is removed; the window's own
    // screen then serves.
    const QScreen* screen = QGuiApplication::screenAt(position);
    const QRect room =
        (screen != nullptr ? screen : window.screen())->availableGeometry().adjusted(0, 0, 0, -kTitleBarHeight);

    QSize size = window.sizeHint();
    // A fallback without a size means that the window keeps only its position, so its size hint is
    // used and W and H are not looked up.
    if (!placement.fallback.isEmpty())
        size = {read('W', placement.fallback.width()), read('H', placement.fallback.height())};
    // The minimum is applied last and so wins over the room on a small screen.
    size = size.boundedTo(room.size()).expandedTo(window.minimumSizeHint());
    window.resize(size);
    // The outer max wins, so a window larger than the room keeps its top left corner in view. In a
    // room from 0 to 1920, a width of 186 and a stored X of 9000 give 1734.
    window.move(std::max(room.x(), std::min(position.x(), room.x() + room.width() - size.width())),
                std::max(room.y(), std::min(position.y(), room.y() + room.height() - size.height())));
}

void StorePlacement(const QWidget& window, const Settings& settings, const Placement& placement) {
    Store(settings, [&](IniFile& ini) {
        // x() and y() include the window frame, as move() does, so storing and restoring agree.
        ini.WriteInteger(kSection, Key(placement, 'X'), window.x());
        ini.WriteInteger(kSection, Key(placement, 'Y'), window.y());
        if (placement.fallback.isEmpty()) return;
        ini.WriteInteger(kSection, Key(placement, 'W'), window.width());
        ini.WriteInteger(kSection, Key(placement, 'H'), window.height());
    });
}

bool StoredStayOnTop(const Settings& settings, const Placement& placement) {
    return IniFile::Load(SettingsIni(settings)).ReadBool(kSection, Key(placement, 'T'), false);
}

void StoreStayOnTop(const Settings& settings, const Placement& placement, bool on_top) {
    Store(settings, [&](IniFile& ini) { ini.WriteBool(kSection, Key(placement, 'T'), on_top); });
}

}  // namespace df::kelvor
