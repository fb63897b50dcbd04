#pragma once
// The internet game or the game against a program over DXP that the command line asks
// for, started as the set-up dialog's OK starts one, once the main window is up. Malformed options never get
// this far: the program has ended with their message.

#include "app/command_line.h"

class CMainFrame;

void StartFromCommandLine(CMainFrame& frame, const CommandLine& line);
