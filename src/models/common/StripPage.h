#pragma once

#include "FieldMixerS1M1.h"
#include "Page.h"
#include "StripBase.h"
#include "Wiring.h"

#include <initializer_list>
#include <vector>

/// A page of strips in fields, which keep their state in the page's own workspaces.
class StripPage : public Page {
    Q_OBJECT
public:
    /// A line of a field's table.
    template <typename Strip>
    struct Row {
        Strip* strip;
        const char* name;           ///< Of the object, of its workspace group, and towards the device.
        const char* shown;          ///< The channel name.
        TripleHandler handler = {}; ///< Takes the strip's triples in place of the field's slot.
    };
    template <typename Field>
    using Rows = std::vector<Row<typename Field::Strip>>;

    struct Mix {
        char letter;
        QColor color;
        /// The channel names of the strips that a new workspace shows.
        QStringList shown;
    };

protected:
    StripPage(const QString& model, const QString& name);

    /// Names a field and its strips, joins the strips to a slot of the device, and registers them all as observers.
    /// The field has no "+" box, so it shows every strip.
    template <typename Field>
    void fillField(Field& field, const char* name, const TripleHandler& deviceSlot, const Rows<Field>& rows) {
        field.setAdditionVisible(false);
        field.setVisibleListDefault(takeField(field, name, deviceSlot, rows));
    }

    /// The same for the mixer, in which the user chooses the strips of each mix.
    void fillMixer(FieldMixerS1M1& field, const TripleHandler& deviceSlot, const QList<Mix>& mixes,
                   const Rows<FieldMixerS1M1>& rows);

    template <typename Menu>
    void setUpMenu(Menu& menu, const TripleHandler& deviceSlot) {
        menu.setName("ConfigMenu" + mName);
        menu.setFont(GlobalFont::font());
        listen(menu, deviceSlot);
        observe(menu);
    }

    /// Gives the workspace service this page's observers and folder. No workspace is opened yet.
    void assignWorkspaces() const;

    /// Has the observer loaded after those that the page has so far.
    void addWorkspaceObserver(WorkspaceObserver* observer) { mObservers.append(observer); }

    /// The application setting "Q91/PageLive" and this ending.
    QString settingKey(const QString& ending) const { return mModel + '/' + objectName() + ending; }

private:
    template <typename Observer>
    void observe(Observer& observer) {
        addWorkspaceObserver(&observer);
        AppSettingsSubject::mInstance.addObserver(&observer);
    }

    template <typename Field>
    typename Field::Strips takeField(Field& field, const char* name, const TripleHandler& deviceSlot,
                                     const Rows<Field>& rows) {
        field.setName(name);
        styleField(field);
        observe(field);
        typename Field::Strips strips;
        for (const auto& row : rows) {
            takeStrip(*row.strip, row.name, row.shown, row.handler ? row.handler : deviceSlot);
            strips.append(row.strip);
        }
        field.modifyWidgetList(strips);
        return strips;
    }

    static void styleField(FieldBase& field);
    void takeStrip(StripBase& strip, const char* name, const char* shown, const TripleHandler& handler);

    QString mModel;
    QString mName;
    QList<WorkspaceObserver*> mObservers;
};
