// Identifiers of the main dialog and its controls, shared by the resource script and the code
// that drives the dialog. Plain #defines so that the resource compiler reads them too.
#pragma once

#define IDD_MAIN 101
#define IDD_HISTORY 103

#define IDC_CANDIDATE_GROUP 1001
#define IDC_CANDIDATES 1002
#define IDC_FIND_GROUP 1003
#define IDC_FIND 1004
#define IDC_REPLACE_GROUP 1005
#define IDC_REPLACE 1006
#define IDC_CLEAR_HISTORY 1007
#define IDC_LAST_RUN_GROUP 1008
#define IDC_SHOW_LOG 1009
#define IDC_SHOW_ERRORS 1010
#define IDC_UNDO 1011
#define IDC_EDIT_CANDIDATE 1012
#define IDC_REGISTER_CANDIDATE 1013
#define IDC_DELETE_CANDIDATE 1014

// The options dialog. Its texts are set from the table of words as it opens.
#define IDD_OPTIONS 102

#define IDC_TARGETS_GROUP 1101
#define IDC_FILES_ONLY 1102
#define IDC_FILES_AND_FOLDERS 1103
#define IDC_FOLDERS_ONLY 1104
#define IDC_SUBFOLDERS 1105
#define IDC_INCLUDE_LABEL 1106
#define IDC_INCLUDE 1107
#define IDC_EXCLUDE_LABEL 1108
#define IDC_EXCLUDE 1109
#define IDC_KEEP_OPEN 1110
// The window of the history of runs.
#define IDC_RUNS 1201
#define IDC_UNDO_TO 1202
#define IDC_REDO_TO 1203
