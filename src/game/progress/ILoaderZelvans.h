#pragma once
// What every model or manager that takes part in loading and saving implements.
// The save store reads all entries at start-up; when it raises its load event each
// implementer copies its own container, and later asks the store to write its group.

class ILoaderZelvans {
public:
    virtual ~ILoaderZelvans() = default;
    // Adds OnLoad to the save store's load event; called from the constructor, so the
    // subscription order is the creation order of the start-up.
    virtual void SubscribeLoader() = 0;
    // Copies the implementer's container (or list) into its model.
    virtual void OnLoad() = 0;
    // Asks the save store to write the implementer's group.
    virtual void SaveCurrentData() = 0;
};
