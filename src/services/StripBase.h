#pragma once

#include "AppSettingsObserver.h"
#include "LastSent.h"
#include "WorkspaceObserver.h"

#include <QWidget>

/// Whatever a field holds, without any look: a widget with a group in the workspace, which speaks to the rest of
/// the program only through attribute triples.
///
/// A user's change is stored with save() and then sent by updateAttribute(). A value from the device is taken with
/// adopt(), which keeps it from being sent back.
class StripBase : public QWidget, public WorkspaceObserver, public AppSettingsObserver {
    Q_OBJECT

public:
    explicit StripBase(QWidget* parent = nullptr, const QString& name = {});

    /// The object name, which is also the workspace group and the first field of the strip's triples.
    StripBase& setName(const QString& name);

    /// Keeps the font for the layout and hands it to the controls.
    virtual StripBase& setFont(const QFont& font);

    /// What the field knows the strip by, and the name shown until the user gives it another.
    StripBase& setChannelName(const QString& name);
    QString getChannelName() const { return mChannelName; }

    /// A strip that is not enabled is hidden in its field, and silences its channel.
    StripBase& setWidgetEnable(bool enable);
    virtual StripBase& setWidgetEnableWithUpdate(bool enable);
    bool isWidgetEnable() const { return mWidgetEnable; }

    /// Whether the user may hide the strip.
    StripBase& setWidgetMovable(bool movable);
    bool isWidgetMovable() const { return mWidgetMovable; }

    /// A strip is ready to send from the end of its first load on.
    StripBase& setWidgetReady(bool ready);
    bool isWidgetReady() const { return mWidgetReady; }

    /// Whether every stored value is also echoed as a "Save_" triple.
    StripBase& setWidgetEmitAction(bool emitAction);
    bool isWidgetEmitAction() const { return mWidgetEmitAction; }

    /// Sends what differs from the values last sent.
    virtual void updateAttribute() = 0;

    // For the strips that store nothing or have no texts.
    void loadSettings() override {}
    void AppSettingsChanged(const QString&, const QString&, const QString&) override {}

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    /// A key of the strip's group, with its value in a new group. A key whose value is a bool is echoed as a flag.
    struct StoredKey {
        QString key;
        QVariant initial;
    };
    using StoredKeys = QList<StoredKey>;

    void announce(const QString& attribute, const QString& text);
    void announceIfChanged(const QString& attribute, const QString& text);
    LastSent& lastSent() { return mLastSent; }
    const LastSent& lastSent() const { return mLastSent; }

    void save(QAnyStringView key, const QVariant& value);

    /// Stores a value that the device reported, and counts it as sent.
    void adopt(const QString& key, const QVariant& value);

    /// Gives a group without a marker the marker, "ChannelName" and these keys. Returns whether it had none.
    bool initialiseStrip(const StoredKeys& keys);

    /// The "Save_" echoes; all silent without the emit-action flag.
    void echo(const QString& key, const QString& text);
    void echoStored(const StoredKeys& keys);
    void echoGroup(const StoredKeys& keys);

    /// The key under which the enable flag is echoed.
    virtual QString enableKey() const { return QStringLiteral("Enable"); }

    QFont stripFont() const { return mFont; }

    /// Hands the font to the controls that show text.
    virtual void applyFont(const QFont&) {}

    /// Runs resizeEvent() again: at once when visible, else when the strip is next shown.
    void layOutAgain();

private:
    QString mChannelName;
    QFont mFont;
    LastSent mLastSent;
    bool mWidgetEnable = false;
    bool mWidgetMovable = false;
    bool mWidgetReady = false;
    bool mWidgetEmitAction = false;
};
