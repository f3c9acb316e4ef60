#pragma once

#include "StripPage.h"

#include <initializer_list>

class WorkspaceBar;
class PopupWindow;

/// The full page of an operating mode. Its head bar chooses among its workspaces, and it remembers the window's width
/// and the places of its splitters.
class ModePage : public StripPage {
    Q_OBJECT
public:
    /// Opens the workspace that was open last, and sizes the window.
    void activate(QMainWindow& window) override;
    bool keepsWindowSize() const override { return false; }

    /// Gives the window the page's height and its remembered width, and restores the splitters.
    void adjustGeometry(QMainWindow& window);
    void rememberWidth(int width);
    /// The next adjustGeometry() starts from the defaults.
    void forgetGeometry();

    WorkspaceBar& head() const { return *mHead; }

    /// Of the window at scale 1.
    struct Widths {
        int minimum = baseSize.width();
        int initial = baseSize.width();
    };
    const Widths& widths() const { return mWidths; }

protected:
    ModePage(const QString& model, const QString& name, Widths widths) : StripPage(model, name), mWidths(widths) {}

    template <typename Head>
    void setUpHead(Head& head) {
        Page::setUpHead(head);
        mHead = &head;
    }

    /// Keeps the splitter's place under "Factor1" for the first that is given, "Factor2" for the next.
    void rememberSplitter(QSplitter* splitter, const QList<int>& defaultSizes);

    /// The pop-ups that load behind the page's strips, from the first load on, like them.
    void addPopups(std::initializer_list<PopupWindow*> popups);

private:
    struct Split {
        QSplitter* splitter;
        QString key;
        QList<int> defaultSizes;
    };

    void restoreSplit(const Split& split);
    QString widthKey() const { return settingKey("Width"); }

    Widths mWidths;
    WorkspaceBar* mHead = nullptr;
    QList<Split> mSplits;
};
