# The layers inside the product, a folder each, top to bottom, for the layer
# check (check_layers.cmake), which reads this file. A file belongs to the
# longest folder below that holds it: "platform/" is the seam's files at the
# top of platform/, "platform/sim/" and "platform/win32/" the two desktops.
# A file may include its own folder's files and those of the folders its row
# names; docs/architecture.md, "Layers in the build", gives the same order
# (the `layers.doc` test holds it to this file).
set(folder_layers
  # folder         : the folders it may include
  "commands/       : windows/ announcer/ hostcontrols/ winamp/ host/ platform/"
  "windows/        : host/ platform/"
  "announcer/      : winamp/ host/ platform/"
  "hostcontrols/   : host/ platform/"
  "winamp/         : platform/"
  "host/           : platform/"
  "button/         : platform/"
  "platform/       :"
  "platform/sim/   : platform/"
  "platform/win32/ : platform/"
)

# The includes that the order above does not allow and that are there by
# design, each with its reason: FROM -> TO, each a file or a folder (ending
# in "/"). Nothing else crosses the order.
set(folder_rules
  "host/yhlt.h -> windows/form1.h : the extension channel writes each command word into Form1's mailbox, Edit1"
  "announcer/ -> windows/form1.h : the song lines and the automatic post read Form1's fields (the post texts, the percentage) and its timers"
  "platform/sim/ -> button/ : the simulated desktop hosts the program's buttons (sim_facet_button) and loads their pictures (canvas/png_picture)"
  "platform/win32/ -> button/ : the Windows desktop hosts the program's buttons as windows (facet_button_window, with its screen-reader object and key routing), and its GDI canvas reads their picture files and a window's pixels into pictures"
  "platform/win32/main.cpp -> commands/program.h : the entry point of melowisp.exe runs the program"
)
