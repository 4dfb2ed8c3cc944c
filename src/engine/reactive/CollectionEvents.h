#pragma once

namespace eng {

// What ReactiveCollection and ReactiveDictionary report. Each event carries copies, so an observer may
// change the container while handling one.
template <class T>
struct CollectionAddEvent {
    int index;
    T value;
};

template <class T>
struct CollectionRemoveEvent {
    int index;
    T value;
};

template <class T>
struct CollectionReplaceEvent {
    int index;
    T value; // the new value
    T oldValue;
};

template <class K, class V>
struct DictionaryAddEvent {
    K key;
    V value;
};

template <class K, class V>
struct DictionaryRemoveEvent {
    K key;
    V value;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K key;
    V value; // the new value
    V oldValue;
};

} // namespace eng
