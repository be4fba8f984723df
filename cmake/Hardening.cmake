# The Linux programs are built with the hardening of Debian's own packages:
# the C library's checked string, memory and print functions
# (_FORTIFY_SOURCE=2, which needs optimisation, so not in a Debug build) and
# a relocation table made read-only once every symbol is bound at start-up
# (-z relro -z now). Not in the sanitizer and fuzz builds, whose runtimes
# check those calls themselves, nor on Windows.
option(SUITE_HARDENING "Build the Linux programs with _FORTIFY_SOURCE=2 and -z relro -z now" ON)
if(SUITE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT SUITE_SANITIZE AND NOT SUITE_FUZZ)
  # A compiler that defines its own level would warn of the redefinition.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro,-z,now)
endif()
