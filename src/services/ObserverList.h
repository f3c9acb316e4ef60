#pragma once

#include <QList>

/// Observers in the order in which they joined. One may join twice, and may leave while the list is being told.
template <typename Observer>
class ObserverList {
public:
    void add(Observer* observer) { mObservers.append(observer); }
    void remove(Observer* observer) { mObservers.removeAll(observer); }
    void clear() { mObservers.clear(); }

    template <typename Notify>
    void forEach(Notify notify) const {
        const QList<Observer*> joined = mObservers;
        for (Observer* observer : joined) {
            if (joined.isSharedWith(mObservers) || mObservers.contains(observer))
                notify(*observer);
        }
    }

private:
    QList<Observer*> mObservers;
};
