#pragma once

#include <QString>

class QWindow;

namespace os {

/// Call before the application object is made.
void chooseWindowSystem();

/// The face that the system shows Chinese text in.
QString interfaceFontFamily();

/// Call each time `window`, a tool window, has been shown.
void keepOutOfTaskBar(const QWindow& window);

} // namespace os
