#pragma once
// The widget tests run in one QApplication on the offscreen platform, with
// the settings store in a temporary folder.
#include <QString>
#include <functional>

class QWidget;

namespace velmora::testing {

// The folder that holds the per-user settings during the tests.
QString SettingsFolder();

// Runs `action`; the first modal window that opens meanwhile is handed to
// `onModal`, which reads it and closes it. Returns false when none opened.
bool WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& onModal);

}  // namespace velmora::testing
