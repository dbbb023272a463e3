# The software canvas against the GDI canvas under Wine: the exact cases must
# match pixel for pixel. The output also reports the time of a full repaint
# on each canvas (reported, not checked).
if(COMMAND melowisp_wine_test AND TARGET melowisp-canvas-check)
  melowisp_wine_test(NAME wine.canvas COMMAND $<TARGET_FILE:melowisp-canvas-check> --bench)
endif()
