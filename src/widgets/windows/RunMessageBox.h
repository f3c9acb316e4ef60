#pragma once

#include <QHash>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class MessageBoxContent;
class QWidget;

/// The size of a message box, both ways as a share of the main window's height.
namespace MessageBoxSize {
constexpr QSizeF normal{0.53, 0.40};
constexpr QSizeF compact{0.46, 0.33};
} // namespace MessageBoxSize

struct MessageBoxResult {
    /// The code of a box that was ended by its close button or the Escape key.
    static constexpr int closed = 1;

    int code = closed;
    QString value; ///< of the answer that ended the box
};

/// Takes an answer of the content and returns the code with which the box ends, or nothing to keep it open.
using MessageBoxHandler = std::function<std::optional<int>(const QString& key, const QString& value)>;

/// Shows the content, which it takes over, in a fixed modal box on the middle of the current main window, and waits.
///
/// Returns nothing when the parent was destroyed meanwhile, as happens when the device is unplugged. The caller is
/// then most likely gone too, and has to return without touching its members.
[[nodiscard]] std::optional<MessageBoxResult> runMessageBox(MessageBoxContent* content, QWidget* parent,
                                                            const MessageBoxHandler& handler,
                                                            QSizeF size = MessageBoxSize::normal);

/// The same with a table of the answers that end the box.
[[nodiscard]] std::optional<MessageBoxResult> runMessageBox(MessageBoxContent* content, QWidget* parent,
                                                            const QHash<QString, int>& codes,
                                                            QSizeF size = MessageBoxSize::normal);

/// The share of a box of the given size that is as tall as its content wants.
QSizeF shareFor(const MessageBoxContent& content, QSizeF size);

/// A rectangle on the middle of a window, whose sides are shares of that window's height.
QRect centredOn(const QRect& window, QSizeF share);
