# The language, default build type and warnings of every Orvik build: the program's, and the fuzz
# targets', which must compute exactly as the program does.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Formulas are evaluated one rounded operation at a time; a fused multiply-add would change results.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)
