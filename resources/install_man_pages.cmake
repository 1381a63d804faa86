# SPDX-License-Identifier: MIT
# Run by cmake --install: fills in the man pages for the prefix being
# installed to, compresses them as Debian does and installs them. Each
# destination has its own work folder, removed afterwards, so two installs
# may run at once.
string(MAKE_C_IDENTIFIER "$ENV{DESTDIR}${HUEVANE_MAN_DESTINATION}" work)
set(work ${HUEVANE_MAN_WORK_DIR}/${work})
foreach(page huevane huevane-cli)
    configure_file(${HUEVANE_MAN_SOURCE_DIR}/${page}.1.in ${work}/${page}.1 @ONLY)
    execute_process(COMMAND gzip -9n -c ${work}/${page}.1
                    OUTPUT_FILE ${work}/${page}.1.gz COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL ${work}/${page}.1.gz DESTINATION ${HUEVANE_MAN_DESTINATION}
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
file(REMOVE_RECURSE ${work})
