# The software canvas against the GDI canvas under Wine: the exact cases must
# match pixel for pixel. The output also reports the time of a full repaint
# on each canvas (reported, not checked).
if(COMMAND melowisp_wine_test AND TARGET melowisp-canvas-check)
  melowisp_wine_test(NAME wine.canvas COMMAND $<TARGET_FILE:melowisp-canvas-check> --bench)
endif()

# The gallery drawn with GDI: every button type in every look, written as a
# bitmap into the build's test folder (button-gallery-gdi.bmp), to be looked
# at beside the simulated desktop's button-gallery-sim.png.
if(TARGET melowisp-desk AND TARGET melowisp_gdicanvas)
  target_link_libraries(melowisp-desk PRIVATE melowisp_gdicanvas)
  target_compile_definitions(melowisp-desk PRIVATE MELOWISP_DESK_GALLERY=1)
  if(COMMAND melowisp_wine_test)
    melowisp_wine_test(NAME wine.canvas.gallery COMMAND $<TARGET_FILE:melowisp-desk> --gallery button-gallery-gdi.bmp)
  endif()
endif()
