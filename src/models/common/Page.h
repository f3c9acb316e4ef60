#pragma once

#include "AppSettingsSubject.h"
#include "GlobalFont.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QMainWindow;
class QSplitter;

/// A page of a main window: a head bar over a body, which is built from frames and splitters that keep one gap
/// between everything they hold.
class Page : public QWidget {
    Q_OBJECT
public:
    /// The main window at scale 1.
    static constexpr QSize baseSize{1100, 645};

    /// A length at the stored interface scale.
    static int scaled(int length);

    /// The object name is "Page" and this name, which also begins the names of its frames and splitters.
    explicit Page(const QString& name);

    /// Whether this is the page that its window shows.
    bool isActive() const { return !isHidden(); }

    /// Called when the page has become the active one, with no observer left in the workspace service.
    virtual void activate(QMainWindow& /*window*/) {}

    /// Whether the page leaves the window at the size of the page shown before it, having none of its own.
    virtual bool keepsWindowSize() const { return true; }

    /// The size that a page of the window takes at a start at the scale in use, wider than which it may be made.
    static void sizeAtScale(QMainWindow& window);

    void setGap(int gap);

    // The parts of a body. Each takes over the widgets that it is given.

    /// One above the other, with a gap to the window's edge on the sides that `edges` names.
    QWidget* column(const QString& name, QWidget* upper, QWidget* lower, Qt::Edges edges);
    /// Fields with a narrow menu, if there is one, on their right.
    QWidget* besideMenu(const QString& name, QWidget* fields, QWidget* menu);
    QSplitter* splitter(const QString& name, QWidget* left, QWidget* right);
    void setContent(QWidget* head, QWidget* body);

signals:
    /// The triples of the head bar.
    void headChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    template <typename Head>
    void setUpHead(Head& head) {
        head.setName("FieldHead");
        head.setFont(GlobalFont::font());
        connect(&head, &Head::attributeChanged, this, &Page::headChanged);
        AppSettingsSubject::mInstance.addObserver(&head);
    }

    /// A frame with an empty grid that has no margins. Its spacing does not follow the gap.
    QGridLayout* addFrame(const QString& name);

    /// Lets the spacing of a grid, and its margins on these edges, follow the gap.
    void followGap(QGridLayout* grid, Qt::Edges edges);

    int gap() const { return mGap; }

private:
    struct SpacedGrid {
        QGridLayout* grid;
        Qt::Edges edges;
    };

    QList<SpacedGrid> mGrids;
    QList<QSplitter*> mSplitters;
    int mGap = 0;
};
