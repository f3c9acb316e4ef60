#pragma once

#include "HeadComboBox.h"
#include "Language.h"

#include <QStringList>

class ComboBoxS1M1_ItemS1M1;
class QListWidget;
class QValidator;

/// The head bar's workspace selector: a row for each workspace, then the entries New and Restore Default.
///
/// It touches no file. It reports "ItemChanged", "NewItem", "ItemSaveAs", "RestoreDefault", "RemoveItem" and "Export"
/// with a workspace's name, and "Import" with "1". While a new name is typed, the box is editable.
class ComboBoxS1M1 : public HeadComboBox {
    Q_OBJECT
public:
    explicit ComboBoxS1M1(QWidget* parent = nullptr);
    ~ComboBoxS1M1() override;

    ComboBoxS1M1& setLanguage(const QString& language);

    /// Rebuilds the list and reports `current` as "ItemChanged", which is what opens it. When it is not among the
    /// names, a new workspace takes its place.
    ComboBoxS1M1& modifyItemList(const QStringList& names, const QString& current);

    // These act as if the user had chosen the entry.
    void setDefaultClicked() { click(Entry::RestoreDefault); }
    void setNewClicked() { click(Entry::New); }
    void setSaveAsClicked() { click(Entry::SaveAs); }
    void setImportClicked() { click(Entry::Import); }
    void setExportClicked() { click(Entry::Export); }

    /// For the receiver of a report, before it returns: the request has failed, and the box is to stay as it was.
    void refuseRequest() { mRefused = true; }

    /// Shows no row as current, and drops the row of a new workspace that the last list could not make.
    ComboBoxS1M1& showNone();

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showCurrentName();
    enum class Entry { New, RestoreDefault, SaveAs, Import, Export };

    static const Bilingual& textOf(Entry entry);
    static std::optional<Entry> entryShowing(const QString& text);

    void in_mComboBox_currentTextChanged(const QString& text);
    void in_mListWidgetItemAll_deleteClicked(const QString& name);
    void click(Entry entry);
    void run(Entry entry);
    bool request(const QString& attribute, const QString& name);

    void startEditing(bool savingAs);
    void stopEditing();
    void limitNameLength(const QString& text);
    void finishEditingSoon();
    void doEditFinished();
    QString verifyItem(const QString& text) const;
    void askToOverwrite(const QString& name);
    void moveAwayFrom(int row);

    ComboBoxS1M1_ItemS1M1* insertRow(int row, const QString& text);
    void addItem(const QString& name);
    void removeItem(const QString& name);
    int nameCount() const;
    QString existingSpelling(const QString& name) const;
    QString inventName() const;

    QListWidget* mList;
    QValidator* mNameValidator;
    QString mCurrentName;
    QString mUnmadeName; ///< invented by the last list, and refused
    Language mLanguage = Language::Chinese;
    bool mSavingAs = false;
    /// The closed box is acting on a key. Those pressed in the open list go to the list.
    bool mHandlingKey = false;
    bool mRefused = false;
    /// A typed name is being dealt with, perhaps by a question to the user.
    bool mFinishing = false;
    /// The list is complete, so a change of the selection means something.
    bool mReady = false;
};
