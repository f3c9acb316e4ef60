#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

// How a window joins its strips, its pop-ups and its device object, all of which speak in attribute triples.
// A sender's receivers are called in the order in which they were joined to it, so the device is joined first.

using TripleHandler = std::function<void(const QString& object, const QString& attribute, const QString& value)>;

/// One of the device object's slots as a handler.
template <typename Device, typename Slot>
TripleHandler slotOf(Device& device, Slot slot) {
    return std::bind_front(slot, &device);
}

/// For a handler whose captures outlive the sender.
template <typename Sender>
void listen(Sender& sender, const TripleHandler& handler) {
    QObject::connect(&sender, &Sender::attributeChanged, &sender, handler);
}

/// Hands the value of one attribute to the handler for as long as `target` lives.
template <typename Sender>
void onAttribute(Sender& sender, const QString& attribute, const QObject& target,
                 const std::function<void(const QString& value)>& handler) {
    QObject::connect(&sender, &Sender::attributeChanged, &target,
                     [attribute, handler](const QString&, const QString& changed, const QString& value) {
                         if (changed == attribute)
                             handler(value);
                     });
}

/// Anything but a whole number other than 0 reads as off.
inline bool switchReading(const QString& value) {
    return value.toInt() != 0;
}

inline void toggleVisibility(QWidget& window) {
    window.setVisible(!window.isVisible());
}

/// Lets a strip's button, such as "EQ", open and close its pop-up and switch the effect.
template <typename Strip>
void linkButton(Strip& strip, const QString& button, QWidget& popup, const std::function<void(bool on)>& switchEffect) {
    onAttribute(strip, button, popup, [&popup, switchEffect](const QString& word) {
        if (word == u"Show")
            toggleVisibility(popup);
        else if (word == u"On" || word == u"Off")
            switchEffect(word == u"On");
    });
}

/// The same in both directions, for a pop-up whose switch is announced as "Switch". `light` is the strip's silent
/// setter of the button.
template <typename Strip, typename Popup, typename Setter>
void linkSwitch(Strip& strip, const QString& button, Setter light, Popup& popup) {
    linkButton(strip, button, popup, [&popup](bool on) { popup.setStateSwitch(on, true); });
    QObject::connect(&popup, &Popup::attributeChanged, &strip,
                     [&strip, &popup, light](const QString& sender, const QString& attribute, const QString& value) {
                         // Each band of an equaliser has a "Switch" too, under a name of its own.
                         if (attribute == u"Switch" && sender == popup.objectName())
                             (strip.*light)(switchReading(value));
                     });
}
