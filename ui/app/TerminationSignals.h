#pragma once

// Closes the program's windows and ends the event loop when the system asks the program to end
// (SIGTERM, SIGINT, SIGHUP), so that a session logout saves the window placement like a normal
// close. Call after the database is attached: the engine installs handlers of its own that keep
// the program running.
void CloseOnTerminationSignals();
