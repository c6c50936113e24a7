// BuildCreatorCanvases: the creator scene's nine screens, one canvas per HCView, with every
// button, field, tab bar and property page under the names the canvas manager and the registry
// wire, laid out for the screen's orientation. The canvases start hidden; the creator set-up
// shows them. The creator scene's builder calls it with "HillCreator".
#pragma once

class GameObject;

// Builds the canvases and gives `hillCreator` its canvas manager.
void BuildCreatorCanvases(GameObject& hillCreator);
