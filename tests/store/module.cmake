# The store's kill test drives this writer in a child process and kills it.
add_executable(hx_store_killer ${CMAKE_CURRENT_LIST_DIR}/store_killer.cpp)
target_link_libraries(hx_store_killer PRIVATE hx_engine)
hx_warnings(hx_store_killer)
add_dependencies(hexorbit_tests hx_store_killer)
target_compile_definitions(hexorbit_tests PRIVATE HX_STORE_KILLER="$<TARGET_FILE:hx_store_killer>")
