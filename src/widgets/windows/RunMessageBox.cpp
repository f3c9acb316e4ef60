/*
 * Runs a message box modally and turns the content's answers into a result. Each answer goes
 * through the handler while exec() waits; a code from it stores the result and ends the box, and
 * no code leaves it open.
 */
#include "RunMessageBox.h"

#include "AppSettingsSubject.h"
#include "MessageBoxContent.h"
#include "MessageBoxS3M1.h"

#include <QPointer>
#include <QScreen>

namespace {

/// What a box is measured against before any device has been connected.
QRect referenceGeometry(const QWidget& box) {
    if (const QWidget* mainWindow = AppSettingsSubject::mInstance.mainWindow())
        return mainWindow->geometry();
    return box.parentWidget() ? box.parentWidget()->window()->geometry() : box.screen()->availableGeometry();
}

} // namespace

QSizeF shareFor(const MessageBoxContent& content, QSizeF size) {
    return {size.width(), size.height() * content.tallness()};
}

QRect centredOn(const QRect& window, QSizeF share) {
    // Both sides use the height, so a wide window doesn't stretch the box: shares of 0.53 and 0.40
    // in a window 800 high give 424 by 320.
    const int width = static_cast<int>(share.width() * window.height());
    const int height = static_cast<int>(share.height() * window.height());
    return {window.center().x() - width / 2, window.center().y() - height / 2, width, height};
}

std::optional<MessageBoxResult> runMessageBox(MessageBoxContent* content, QWidget* parent,
                                              const MessageBoxHandler& handler, QSizeF size) {
    const QPointer<MessageBoxS3M1> box = new MessageBoxS3M1(content, parent);
    box->setFont(content->font());
    box->setCloseButtonReturnCode(MessageBoxResult::closed);
    box->setMovable(false);
    box->setResizable(false);
    box->setGeometry(centredOn(referenceGeometry(*box), shareFor(*content, size)));

    // Stays at the closed code with an empty value when the box ends without an accepted answer.
    MessageBoxResult result;
    const auto takeAnswer = [&](const QString&, const QString& key, const QString& value) {
        const std::optional<int> code = handler(key, value);
        // The pointer is checked again because the handler runs first and may have led to the
        // box's destruction.
        if (code && box) {
            result = {*code, value};
            box->done(*code);
        }
    };
    QObject::connect(content, &MessageBoxContent::attributeChanged, box, takeAnswer);

    box->exec();
    // The parent deletes its children, the box among them, so a cleared pointer must be caught
    // before the delete below.
    if (!box)
        return std::nullopt;
    delete box;
    return result;
}

std::optional<MessageBoxResult> runMessageBox(MessageBoxContent* content, QWidget* parent,
                                              const QHash<QString, int>& codes, QSizeF size) {
    // Holding the table by reference is enough, as the call below returns only after the box has
    // ended.
    const auto lookUp = [&codes](const QString& key, const QString&) {
        return codes.contains(key) ? std::optional(codes.value(key)) : std::nullopt;
    };
    return runMessageBox(content, parent, lookUp, size);
}
