# SPDX-License-Identifier: Apache-2.0
# The test label (bitmap 191): the generator draws the same bytes again as
# the label built into the program, and the label has the layout the test
# print relies on.
#
#   cmake -DGENERATOR=make-test-label -DFONT=ipag.ttf -DBUILT=191.bmp -DWORK=DIR -P TestLabelCheck.cmake

# Fonts and the toolkit keep caches for the life of the generator.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GENERATOR} ${FONT} ${WORK}/191.bmp RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "make-test-label failed: ${drawn}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${WORK}/191.bmp RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "a second run of make-test-label gave other bytes than ${BUILT}")
endif()

# File header, then the 40-byte bitmap header: 1244 x 707 (bottom-up), one
# plane, 24 bits, uncompressed, 3732 x 707 pixel bytes, no resolution, no
# colour table.
file(READ ${BUILT} header LIMIT 54 HEX)
set(expected "424df2422800000000003600000028000000dc040000c30200000100180000000000bc422800")
string(APPEND expected "00000000000000000000000000000000")
if(NOT header STREQUAL expected)
  message(FATAL_ERROR "bitmap 191 header\n  is       ${header}\n  expected ${expected}")
endif()
file(SIZE ${BUILT} size)
if(NOT size EQUAL 2638578)
  message(FATAL_ERROR "bitmap 191 is ${size} bytes, expected 2638578")
endif()
