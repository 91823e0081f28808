#pragma once

#include <QApplication>

namespace df {

// The application object of both editors: their common look, and a net under the event handlers, so that an error
// thrown in one is shown and does not end the program over unsaved work.
class Application : public QApplication {
public:
    // The name captions message boxes. In lower case it is also that of the program's icon and help folder.
    Application(int& argc, char** argv, const QString& name);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace df
