#pragma once

#include "EqWidgetItemData.h"
#include "EqualizerFileNotice.h"
#include "EqualizerTool.h"

#include <QWidget>

#include <array>
#include <optional>

class Chart;
class EqualizerControllerS1M1;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;

/// The heart of an equaliser window: the response chart over the band editor, a row of buttons that choose the
/// curves, and the import and export menu. It reports what the user does and stores nothing; its setters are silent.
class EqualizerPanelS1M1 : public QWidget {
    Q_OBJECT
public:
    explicit EqualizerPanelS1M1(QWidget* parent = nullptr);

    /// Names the panel's triples, and with "@" and a band's number those of the bands.
    void setName(const QString& name);
    void setFont(const QFont& font);
    void setLanguage(const QString& language);
    void setSizeFactor(double factor);

    void setEqualizerBands(int count);
    /// Leaves what an equaliser without imported curves needs: no view buttons, and only the filter files.
    void hideButtons();

    // These two reach the band editor only; updaEachBandChart() brings the chart up to date.
    void setEqualizerData(const QList<EqWidgetItemData>& bands);
    void setEqualizerData(const QString& band, const QString& key, const QString& value);
    QList<EqWidgetItemData> getEqualizerData() const;
    /// Holds back, band by band, the fields that a mask names.
    void emitAllItemDatas(const QList<quint8>& withheld = {});

    void setTargetChecked(bool checked) { setChecked(Target, checked); }
    void setSourceFRChecked(bool checked) { setChecked(Source, checked); }
    void setEachFilterChecked(bool checked) { setChecked(EachFilter, checked); }
    void setCombinedFilterChecked(bool checked) { setChecked(Combined, checked); }
    void setFilteredFRChecked(bool checked) { setChecked(Filtered, checked); }
    void setCompensatedChecked(bool checked) { setChecked(Compensated, checked); }
    /// Shows or folds away the view buttons.
    void setExpanded(bool expanded);

    void modifyPreGain(double gain);

    // An empty path asks for a file. They return the path used, or an empty text if nothing was imported.
    QString importTarget(const QString& path) { return importCurve(Target, path); }
    QString importSource(const QString& path) { return importCurve(Source, path); }

    void updaEachBandChart();
    void updateChart(const QList<EqWidgetItemData>& bands, bool recompute);
    /// Makes the chart follow the state of a view button.
    void buttonChecked(QPushButton* button);

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    /// The user edited a band. Its triples follow.
    void itemDataChanged(const QString& band, const EqWidgetItemData& data);
    /// A filter file replaced every band; importPreGain() follows.
    void allItemDatasChanged();
    void importPreGain(double gain);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum View { Target, Source, EachFilter, Combined, Filtered, Compensated, ViewCount };

    void addViewButtons();
    void addMenu();
    QAction* addEntry(QMenu* menu, const Bilingual& text);
    QString translated(const Bilingual& text) const;
    void showViewTexts();

    void layOut();
    void layOutViewButtons();

    bool isChecked(View view) const;
    void setChecked(View view, bool checked);
    void refresh(std::initializer_list<View> views);
    void showBandIfWanted(const EqWidgetItemData& band);
    QString importCurve(View view, const QString& path);
    void importFilters();
    /// Tells the user why a file that was chosen changes nothing.
    void tellOfRefusal(EqualizerFileNotice::FileKind kind);
    Language noticeLanguage() const;
    void showNotice(EqualizerFileNotice* notice);
    void announce(const QString& attribute, const QString& value);

    EqualizerTool mTool{20, 22000, 676, false};
    QFont mFont;
    /// Nothing until the owner sets one.
    std::optional<QString> mLanguage;

    QWidget* mHead;
    QPushButton* mHeadButton;
    QWidget* mViewRow;
    std::array<QPushButton*, ViewCount> mViewButtons{};
    Chart* mChart;
    EqualizerControllerS1M1* mEditor;
    QToolButton* mMoreButton;
    QMenu* mMenu;
    QList<std::pair<QAction*, Bilingual>> mMenuTexts;
    QList<QAction*> mCurveActions;
};
