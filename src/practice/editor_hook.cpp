// The room editor's way in from the room select. Until the editor is built in, there is none and
// the room select shows no key for it. The editor replaces these two with its own entry:
// `copyOf` is the room highlighted (its copy is edited) or null for a new empty room; a room made
// there is played in practice through StartPractice(const RoomGrid&, par).
#include "app/my_app.h"

bool MyApp::EditorAvailable() const { return false; }

void MyApp::OpenEditorFromRoomSelect(const RoomGrid* copyOf) { (void)copyOf; }
