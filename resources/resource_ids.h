// Identifiers of melowisp.exe's resources, shared by the resource script
// and the program's code.
#ifndef MELOWISP_RESOURCES_RESOURCE_IDS_H
#define MELOWISP_RESOURCES_RESOURCE_IDS_H

// The program icon: the first icon of the program file, used by the window
// class, both windows and the notification-area icon.
#define IDI_PROGRAM 1

#endif
