# The software canvas against the GDI canvas under Wine: the exact cases must
# match pixel for pixel. The output also reports the time of a full repaint
# on each canvas (reported, not checked).
if(COMMAND melowisp_wine_test AND TARGET melowisp-canvas-check)
  melowisp_wine_test(NAME wine.canvas COMMAND $<TARGET_FILE:melowisp-canvas-check> --bench)

  # 100,000 repaints of every button type with the GDI canvas, and 10,000
  # more with pictures on the types that draw them: the process's GDI objects
  # (and USER objects where they can be counted) must not grow. About two
  # minutes.
  melowisp_wine_test(NAME wine.canvas.leaks COMMAND $<TARGET_FILE:melowisp-canvas-check> --leaks)
  set_tests_properties(wine.canvas.leaks PROPERTIES LABELS leak COST 100)
endif()

# The gallery drawn with GDI: every button type in every look, written as a
# bitmap into the build's test folder (button-gallery-gdi.bmp), to be looked
# at beside the simulated desktop's button-gallery-sim.png.
if(TARGET melowisp-desk AND TARGET melowisp_gdicanvas)
  target_link_libraries(melowisp-desk PRIVATE melowisp_gdicanvas)
  if(COMMAND melowisp_wine_test)
    melowisp_wine_test(NAME wine.canvas.gallery COMMAND $<TARGET_FILE:melowisp-desk> --gallery button-gallery-gdi.bmp)
    set_tests_properties(wine.canvas.gallery PROPERTIES FIXTURES_SETUP gdi_gallery)

    # The same gallery as a PNG beside the bitmap (button-gallery-gdi.png),
    # converted on the build machine once the bitmap has been drawn.
    find_package(Python3 COMPONENTS Interpreter)
    if(Python3_Interpreter_FOUND)
      add_test(NAME wine.canvas.gallery.png
               COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/bmp_to_png.py
                       ${CMAKE_CURRENT_BINARY_DIR}/button-gallery-gdi.bmp
                       ${CMAKE_CURRENT_BINARY_DIR}/button-gallery-gdi.png)
      set_tests_properties(wine.canvas.gallery.png PROPERTIES FIXTURES_REQUIRED gdi_gallery FIXTURES_SETUP gdi_gallery_png
                                                              TIMEOUT 60)
      # Against the software canvas's reference: the same size, the sheet's
      # background at its corners, and Wine's system colours aside, about
      # half of the pixels the same (49 % seen) with much drawn (56 % seen).
      add_test(NAME wine.canvas.gallery.compare
               COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/compare_png.py
                       ${CMAKE_CURRENT_BINARY_DIR}/button-gallery-gdi.png
                       ${CMAKE_SOURCE_DIR}/tests/button/button-gallery-sim.png
                       --same-at-least 40 --drawn-at-least 15 --background 0,0,1239,0,0,400,1239,400)
      set_tests_properties(wine.canvas.gallery.compare PROPERTIES FIXTURES_REQUIRED gdi_gallery_png TIMEOUT 120)
    else()
      message(WARNING "python3 not found: the GDI gallery is left as a bitmap only")
    endif()
  endif()
endif()
