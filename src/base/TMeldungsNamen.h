#pragma once

// Names of the catalogue's messages (TMeldungen), for the call sites that fetch them. A new
// message is added at the end of the catalogue and of every language's messages file, and
// gets its name here; its value is its line in those files, counted from 0.
enum TMeldungsName : int {};
