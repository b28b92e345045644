/*
 * Defines the three shared lists; creating and releasing them both destroy every element and free
 * the storage.
 */
#include "shared_lists.h"

OneBasedList<ControlRef> previewBoards;
OneBasedList<Text> styleFonts;
OneBasedList<Text> styleLabels;

void CreateSharedLists() {
    previewBoards.Release();
    styleFonts.Release();
    styleLabels.Release();
}

void ReleaseSharedLists() {
    previewBoards.Release();
    styleFonts.Release();
    styleLabels.Release();
}
