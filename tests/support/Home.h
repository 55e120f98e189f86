#pragma once

#include <QTemporaryDir>

namespace test {

/// A temporary home folder for this process and all that it starts, so that nothing sees the settings, the
/// applications or the display of the person who runs it. Make it before the application object.
class Home {
public:
    Home();

private:
    QTemporaryDir directory_;
};

} // namespace test
