#pragma once

#include <QPushButton>
#include <QWidget>

/// Lies over a row of the workspace selector's list and adds the dustbin to it. The list draws the text.
class ComboBoxS1M1_ItemS1M1 : public QWidget {
    Q_OBJECT
public:
    explicit ComboBoxS1M1_ItemS1M1(QWidget* parent = nullptr);

    ComboBoxS1M1_ItemS1M1& setItemName(const QString& name);
    ComboBoxS1M1_ItemS1M1& setButtonDeleteVisible(bool visible);

signals:
    void deleteClicked(const QString& item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void in_mButtonDelete_clicked();

    QPushButton mButtonDelete{this};
};
