#pragma once

#include "FieldHeadS1M2.h"
#include "Language.h"
#include "Page.h"

class QLabel;
class QPushButton;

/// What a window shows when the control endpoint does not open: it offers to install firmware, online or from a file.
class FactoryPage : public Page {
    Q_OBJECT
public:
    explicit FactoryPage(const QString& model);

    /// Fixes the window's size.
    void activate(QMainWindow& window) override;
    bool keepsWindowSize() const override { return false; }

    void setLanguage(Language language);

signals:
    /// An empty path asks for the firmware that the update manifest names.
    void firmwareChosen(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeBody();
    void showPictures();
    void chooseFile();

    QString mModel;
    Language mLanguage = Language::English;
    FieldHeadS1M2 mHead;
    QLabel* mNotice;
    QPushButton* mOnline;
    QPushButton* mFromFile;
};
