# SPDX-License-Identifier: MIT
# Run by cmake --install: fills in the man pages (huevane-cli's from the
# template whose lists the build filled in) for the prefix being installed
# to, compresses them as Debian does and installs them. Each
# destination has its own work folder, removed afterwards, so two installs
# may run at once.
string(MAKE_C_IDENTIFIER "$ENV{DESTDIR}${HUEVANE_MAN_DESTINATION}" work)
set(work ${HUEVANE_MAN_WORK_DIR}/${work})
foreach(template ${HUEVANE_MAN_SOURCE_DIR}/huevane.1.in ${HUEVANE_FILLED_MAN_DIR}/huevane-cli.1.in)
    get_filename_component(page ${template} NAME_WE)
    configure_file(${template} ${work}/${page}.1 @ONLY)
    execute_process(COMMAND gzip -9n -c ${work}/${page}.1
                    OUTPUT_FILE ${work}/${page}.1.gz COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL ${work}/${page}.1.gz DESTINATION ${HUEVANE_MAN_DESTINATION}
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
file(REMOVE_RECURSE ${work})
