# Copies what Morvane's folder starts with from `shipped`. Whatever is there already is the user's and stays: the
# settings, the data folder as a whole, and each skin.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Morvane")
file(GLOB skins RELATIVE "${shipped}" "${shipped}/Skin/*")

foreach(item Options.ini Hosts.ini DataFile ${skins})
    if(NOT EXISTS "${folder}/${item}")
        get_filename_component(parent "${folder}/${item}" DIRECTORY)
        file(COPY "${shipped}/${item}" DESTINATION "${parent}" NO_SOURCE_PERMISSIONS)
    endif()
endforeach()
