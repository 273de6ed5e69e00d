#pragma once

// Closes the program's windows and ends the event loop when the system asks the program to end
// (SIGTERM, SIGINT, SIGHUP), so that a session logout saves the window placement like a normal
// close. Call at once after the application object exists, before anything can wait on the user or
// the network; the handlers are put back after every attach of the database, since the engine
// installs handlers of its own that keep the program running.
void CloseOnTerminationSignals();

// Whether the system has asked the program to end. The start-up checks it before it shows the main
// window: a question or a download during the start-up was closed by the request, and no event loop
// ran yet to end.
bool TerminationRequested();
