#pragma once

#include "DeviceConnectorViewBase.h"
#include "PageProgram.h"

#include <QSet>

/// What has to hold after the cable is pulled, and after it is back. It takes note of the window and its workspace.
class Unplugging {
public:
    explicit Unplugging(PageProgram& program)
        : mProgram(program), mWindow(&program.window()), mPage(program.pageIndex()), mPath(program.store().fileName()),
          mValues(textsOf(program.store().content())) {}

    /// The connector is all that is left on the screen, and the workspace's file has everything.
    void verifyOrderlyEnd() const {
        mProgram.await([this] { return mWindow.isNull(); });
        verifyConnectorAlone(mProgram);
        QCOMPARE(lostValues(), QString());
    }

    /// Plugs the cable in. The same page comes back with the same workspace, and hears the device.
    void verifyReturn() const {
        mProgram.simulation->plugIn();
        mProgram.awaitWindow();
        mProgram.settle();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mProgram.pageIndex(), mPage);
        QCOMPARE(mProgram.store().fileName(), mPath);
        QCOMPARE(lostValues(), QString());
    }

    static void verifyConnectorAlone(PageProgram& program) {
        QWidgetList shown = QApplication::topLevelWidgets();
        shown.removeIf([](const QWidget* window) { return !window->isVisible(); });
        QCOMPARE(shown, QWidgetList{&program.connector()});
        QVERIFY(!QWidget::mouseGrabber() && !QApplication::activePopupWidget() && !QApplication::overrideCursor());
    }

private:
    /// The same before and after a trip through the file, and whether a flag is written as a word or a number.
    static QSet<QString> textsOf(const WorkspaceContent& content) {
        QSet<QString> texts;
        for (const auto& [group, values] : content.asKeyValueRange()) {
            for (const auto& [key, value] : values.asKeyValueRange()) {
                QString text = value.canConvert<QStringList>() ? value.toStringList().join('|') : value.toString();
                texts.insert(group + '/' + key + '=' + text.replace("true", "1").replace("false", "0"));
            }
        }
        return texts;
    }

    QString lostValues() const {
        if (WorkspaceStore* store = WorkspaceSubject::mInstance.store())
            store->flush();
        return (mValues - textsOf(WorkspaceFile::read(mPath).value_or(WorkspaceContent()))).values().join(", ");
    }

    PageProgram& mProgram;
    QPointer<QWidget> mWindow;
    int mPage;
    QString mPath;
    QSet<QString> mValues;
};
